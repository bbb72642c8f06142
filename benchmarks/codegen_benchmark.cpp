// Prints how long the entity and field-class units of a large schema take to generate and to
// encode as GB2312, and how long the program file takes.
//
//   codegen_benchmark [--tables N] [--columns M]
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

#include "base/gb2312.h"
#include "codegen/entities/entity_generator.h"
#include "codegen/project/project_generator.h"

using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const char* const kMeta[] = {"TInt32F", "TStringF", "TCurrencyF", "TDateTimeF", "TTextF", "TBlobF", "TBoolF"};

std::vector<wf::EntityTable> schema(int tables, int columns) {
    std::vector<wf::EntityTable> out;
    for (int t = 0; t < tables; ++t) {
        wf::EntityTable table;
        table.TableName = "Table_" + std::to_string(t);
        table.PhysicalName = "Table " + std::to_string(t);
        table.TableClassName = "TTable_" + std::to_string(t);
        table.BizName = "表 " + std::to_string(t);
        for (int c = 0; c < columns; ++c) {
            wf::EntityField f;
            f.Name = "Column_" + std::to_string(c);
            f.PhysicalName = "Column " + std::to_string(c);
            f.Description = "第 " + std::to_string(c) + " 列";
            f.BaseClassName = kMeta[c % 7];
            f.DataType = "varchar";
            f.Size = 40;
            f.DefaultValue = c % 7 == 1 ? "'x'" : "";
            f.IsPrimaryKey = c == 0;
            table.Fields.push_back(f);
        }
        out.push_back(std::move(table));
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    int tables = 300, columns = 30;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--tables") tables = std::atoi(argv[i + 1]);
        else if (option == "--columns") columns = std::atoi(argv[i + 1]);
    }
    const auto tablesOf = schema(tables, columns);
    wf::EntityUnitSettings settings;
    settings.ConnName = "BenchDB";

    auto start = Clock::now();
    wf::resolveEntityNames(tablesOf, settings, {});
    const double namesMs = msSince(start);
    start = Clock::now();
    const std::string entities = wf::entityUnitText(tablesOf, settings, {});
    const double entityMs = msSince(start);
    start = Clock::now();
    const std::string fields = wf::fieldClassUnitText(tablesOf, settings, {});
    const double fieldMs = msSince(start);
    start = Clock::now();
    const std::size_t bytes = wf::utf8ToGb(entities).size() + wf::utf8ToGb(fields).size();
    const double encodeMs = msSince(start);
    start = Clock::now();
    wf::TProjectGenerator program;
    program.ProgramName = "Bench";
    program.SetIsMutex(true);
    for (int t = 0; t < tables; ++t)
        program.AddUnit("untTable_" + std::to_string(t), "untTable_" + std::to_string(t), "",
                        "frmTable_" + std::to_string(t));
    program.Generate();
    const double programMs = msSince(start);

    std::cout << tables << " tables x " << columns << " columns\n"
              << "name resolution:   " << namesMs << " ms\n"
              << "entity unit:       " << entityMs << " ms (" << entities.size() << " bytes)\n"
              << "field-class unit:  " << fieldMs << " ms (" << fields.size() << " bytes)\n"
              << "GB2312 encoding:   " << encodeMs << " ms (" << bytes << " bytes)\n"
              << "program file:      " << programMs << " ms (" << program.Lines.size() << " lines)\n";
    return 0;
}
