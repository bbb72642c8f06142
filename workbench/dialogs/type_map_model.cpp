/*
 * Edits the data-type to field-class map of one database kind. setKindByName builds a TDataTypeMap
 * for the kind, fill rebuilds the rows from it or from its defaults, and save hands every row to
 * the map in one call.
 */
#include "workbench/dialogs/type_map_model.h"

#include <exception>
#include <fmt/format.h>

#include "schema/stores/control_map.h"
#include "schema/stores/data_type_map.h"
#include "schema/stores/data_type_tables.h"

namespace wf {

TypeMapModel::TypeMapModel(std::filesystem::path mapFile) : file_(std::move(mapFile)) {}
TypeMapModel::~TypeMapModel() = default;

void TypeMapModel::setKindByName(const std::string& name) {
    kind_ = StrToDBType(name);
    map_ = std::make_unique<TDataTypeMap>(kind_, file_);
    fill(false);
}

void TypeMapModel::fill(bool defaults) {
    // The map is created here as well when fill runs before setKindByName, using the default
    // MsAccess kind.
    if (!map_) map_ = std::make_unique<TDataTypeMap>(kind_, file_);
    rows_.clear();
    for (const std::string& type : DataTypeNamesOf(kind_))
        rows_.emplace_back(type, defaults ? map_->DefaultMetaField(type) : map_->DataTypeToMetaField(type));
}

std::string TypeMapModel::countText() const { return fmt::format("数据类型:{}", rows_.size()); }

bool TypeMapModel::validRow(int row) const {
    // A row index outside the rows counts as valid, so only a real row with an unknown class is
    // flagged.
    return row < 0 || row >= static_cast<int>(rows_.size()) ||
           StrToMetaFieldClass(rows_[static_cast<size_t>(row)].second).has_value();
}

bool TypeMapModel::save() {
    // Any exception from the write is reported as false and the rows stay as edited.
    try {
        map_->SaveRows(rows_);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<std::pair<std::string, std::string>> controlMapRows() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (std::string_view cls : cnstMetaFieldClasses) rows.emplace_back(cls, MetaFieldToControlClass(cls));
    return rows;
}

}  // namespace wf
