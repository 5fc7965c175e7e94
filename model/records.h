#pragma once

// Every value record of the symbol data model.
#include "model/graph_elements.h"
#include "model/header_records.h"
#include "model/point_records.h"
#include "model/port_record.h"
#include "model/style_records.h"
#include "model/text_records.h"
