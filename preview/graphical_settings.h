#pragma once

#include "model/records.h"

#include <string>

namespace tpw {

// A font as the host's settings describe it.
struct FontDescription {
    std::string family;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// Turns the font numbers of font styles into fonts; owned by the host.
class IFontMapper {
public:
    virtual FontDescription font(int fontNumber) = 0;

protected:
    ~IFontMapper() = default;
};

// The host's graphical settings. The library only calls the getters below; the slots marked
// reserved belong to the host's own interface and are kept so that both sides agree on it.
class IGraphicalSettings {
public:
    virtual ~IGraphicalSettings() = default;

    virtual void reservedSlot1() {}
    virtual void reservedSlot2() {}
    virtual void reservedSlot3() {}
    virtual void reservedSlot4() {}
    virtual void reservedSlot5() {}
    virtual void reservedSlot6() {}
    virtual void reservedSlot7() {}

    virtual FontDescription attributeFont() = 0;
    virtual FontDescription labelFont() = 0;
    virtual FontDescription textFont() = 0;

    virtual void reservedSlot8() {}

    // Colours are 0xRRGGBB; -1 means not set.
    virtual int attributeColor() = 0;
    virtual int labelColor() = 0;
    virtual int textColor() = 0;
    virtual int backgroundColor() = 0;

    virtual vy::GraphStyle portStyle() = 0;
    virtual vy::GraphStyle arcStyle() = 0;
    virtual vy::GraphStyle circleStyle() = 0;
    virtual vy::GraphStyle polylineStyle() = 0;
    virtual vy::GraphStyle boxStyle() = 0;

    virtual IFontMapper* fontMapper() = 0;
};

}  // namespace tpw
