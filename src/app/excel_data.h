#pragma once

#include <string>
#include <vector>

#include "engine/core/settings.h"

namespace vermel {

/// A table of texts, for `Resources::Read`.
struct ExcelData {
    struct RowData {
        void Describe(Settings& settings) { settings.Add("DataList", DataList); }

        std::vector<std::string> DataList;
    };

    void Describe(Settings& settings) { settings.Add("RowDataList", RowDataList); }

    /// Throws when a row is too short.
    std::vector<std::string> GetColumnDataList(int columnNo) const {
        std::vector<std::string> column;
        for (const RowData& row : RowDataList) column.push_back(row.DataList.at(columnNo));
        return column;
    }

    std::vector<RowData> RowDataList;
};

}  // namespace vermel
