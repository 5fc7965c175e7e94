#pragma once

#include <boost/shared_ptr.hpp>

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

}  // namespace vy
