#pragma once
// Checks every generated form text must pass: distinct component names and Free Pascal's own
// text-to-binary conversion.
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/gb2312.h"
#include "codegen/forms/dfm_tree.h"
#include "codegen/writer/text_util.h"

namespace wf::test {

// Every component name of the form, checked distinct without case.
inline void expectDistinctNames(const DfmObject& form, const std::string& label) {
    std::set<std::string> seen;
    for (const auto& name : componentNames(form))
        EXPECT_TRUE(seen.insert(upperAscii(name)).second) << label << ": " << name << " twice";
}

// Runs Free Pascal's ObjectTextToBinary over the files; empty output on success.
inline std::string fpcConversionFailures(const std::vector<std::filesystem::path>& files) {
    std::string command = WF_DFM_TO_BINARY;
    for (const auto& f : files) command += " '" + f.string() + "'";
    command += " 2>&1";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe)) out += buffer;
    const int status = pipe ? pclose(pipe) : -1;
    if (status == 0) return {};
    return out.empty() ? "converter did not run" : out;
}

}  // namespace wf::test
