// SPDX-License-Identifier: MIT
// What a Lookup holds: the file's text and the table compiled from it. Private
// to the decoder library: lookup.cpp makes it, decode.cpp answers from it and
// lookup_lines.cpp scans it for the checker.
#pragma once

#include "compiled_table.h"
#include <zodavavi/decoder.h>
#include "file_text.h"

namespace zodavavi {

struct Lookup::Loaded {
    FileText text;
    CompiledTable table;
};

} // namespace zodavavi
