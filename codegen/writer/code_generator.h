#pragma once
// The Pascal writer: the one place where the layout of every generated source is decided.
// Generators fill a TUnitDef and never pad, wrap or indent text themselves.
#include <string>

#include "codegen/writer/code_model.h"
#include "codegen/writer/text_stream.h"

namespace wf {

class TCodeGenerator {
public:
    // Appends the whole unit, from its first line to "end.", to the stream.
    void Generate(const TUnitDef& unit, TTextStream& stream);

private:
    const TUnitDef* unit_ = nullptr;
};

// Convenience: the text of a unit as written by TCodeGenerator (UTF-8, CR LF).
std::string generateUnitText(const TUnitDef& unit);

// The banner written before routine bodies: {, a line of stars around the name, }.
std::string bannerLine(const std::string& name);

}  // namespace wf
