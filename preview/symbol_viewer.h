#pragma once

#include "preview/vysp_preview_export.h"

#include <boost/shared_ptr.hpp>

#include <string>

class QWidget;

namespace vy {
class CSymbol;
}
namespace tpw {
class IGraphicalSettings;
}

namespace vysp {

// Read-only preview of one schematic symbol. The host embeds widget() in its window and calls
// preview() whenever another symbol is to be shown. The viewer must be destroyed before the
// parent widget it was given.
class VYSP_PREVIEW_EXPORT CSymbolViewer {
public:
    // rootFolder is the host's installation root: stroke fonts are read from its
    // "resource\fonts" folder and fill patterns from "bin\resource\fillstyles".
    CSymbolViewer(QWidget* parent, const std::string& rootFolder,
                  const boost::shared_ptr<tpw::IGraphicalSettings>& settings);
    ~CSymbolViewer();

    CSymbolViewer(const CSymbolViewer&) = delete;
    CSymbolViewer& operator=(const CSymbolViewer&) = delete;

    // Replaces the shown symbol. With keepView the user's zoom and scroll position stay;
    // otherwise the symbol is fitted into the widget.
    void preview(const vy::CSymbol& symbol, bool keepView);

    // The view to embed; the same widget for the viewer's whole life.
    QWidget* widget();

    struct Impl;

private:
    Impl* impl;
};

}  // namespace vysp
