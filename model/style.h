#pragma once

#include "model/common.h"

namespace vy {

struct Q_line;

// A style of either kind with its optional base style, the fallback for an unset specific
// record.
struct IStyle {
    virtual ~IStyle();
    virtual void setBaseStyle(const boost::shared_ptr<Q_line>& baseStyle) = 0;
    virtual const Q_line* baseStyle() const = 0;
};

}  // namespace vy
