#pragma once

class CStrokeFonts;

namespace tpw {
class IGraphicalSettings;
}

namespace vysp {

class CStyleCache;
class ITrans;

// What every item maker is given; owns none of it.
struct ItemsContext {
    CStyleCache* styles = nullptr;
    CStrokeFonts* fonts = nullptr;
    ITrans* translator = nullptr;
    tpw::IGraphicalSettings* settings = nullptr;
};

}  // namespace vysp
