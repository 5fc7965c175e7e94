#pragma once

#include <boost/shared_ptr.hpp>

#include <string>
#include <vector>

// Declarations shared by every part of the symbol data model.
namespace vy {

struct IGraph;
struct IStyle;
class CVisitor;
class CSymbol;
class CHeader;
class CFigure;
class CText;
class CPort;
class CLabel;
class CAttribute;
class CFontStyle;
class CGraphStyle;
class CVariants;
struct TextVariant;

using AttributeList = std::vector<boost::shared_ptr<CAttribute>>;
using FigureList = std::vector<boost::shared_ptr<CFigure>>;
using PortList = std::vector<boost::shared_ptr<CPort>>;
using VariantList = std::vector<boost::shared_ptr<TextVariant>>;

// Reserved and protected sheet texts and separators. Each source file that includes this
// header holds its own copy, built when the library loads.
const std::string reservedSheetName = "QRV_RESERVED_SHEET";
const std::string notCommonPropertyName = "$$NotCommonProperty_QRV_RESERVED_SHEET";
const std::string sheetModifiedMarker = "THIS SHEET WAS MODIFIED BY QUORVEL";
const std::string sheetAutoUpdatedMarker =
    "THIS SHEET IS AUTOMATICALLY UPDATED BY QUORVEL. PLEASE DO NOT MODIFY.";
const std::string readOnlySheetProperty = "$$Internal___ReadOnlySheet";
const std::string barSeparator = "|";
const std::string newlinePlus = "\n+";

}  // namespace vy
