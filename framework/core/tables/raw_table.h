// A table of texts whose first record is the header. Column names ignore letter case, and a blank one names no column.
#pragma once

#include "framework/core/enums/enum_extensions.h"
#include "framework/core/tables/raw_table_row.h"

namespace Quorvel {

class RawTable {
public:
    using Cells = RawTableRow::Cells;

    enum class Options { None = 0, RemoveEmptyRows = 1, Default = None };

    struct RowData {
        std::string location;
        /// May be fewer or more than the header has.
        Cells values;
    };

    /// A cursor that starts before the first row. The table must outlive it.
    class Enumerator {
    public:
        explicit Enumerator(const RawTable& table) : _table(table) {}

        bool MoveNext() { return ++_position < _table.RowCount(); }
        RowPtr Current() const;
        void Reset() { _position = -1; }

    private:
        const RawTable& _table;
        int _position = -1;
    };

    /// A row's location is the number of its record, the header being record 0.
    RawTable(std::string name, std::vector<Cells> allValues, Options options = Options::None);
    explicit RawTable(std::vector<Cells> allValues, Options options = Options::None);
    RawTable(std::string name, std::vector<RowData> rows, Options options = Options::None);

    const std::string& Name() const { return _name; }
    int ColumnCount() const { return static_cast<int>(_header->Columns().size()); }
    int RowCount() const { return static_cast<int>(_rows.size()); }

    bool HasColumnInHeader(std::string_view columnName) const { return _header->Find(columnName).has_value(); }
    /// Empty when no named column stands there.
    std::string GetHeaderByIndex(int index) const;

    /// Rows are views that stay valid when the table is gone.
    RowPtr GetRow(int rowIndex) const;
    int GetRowIndex(const IRawTableRow& row) const;
    std::vector<RowPtr> Rows() const;
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    /// Adds the rows of a table with the very same header, letter case included.
    void Append(const RawTable& other);

private:
    void ReadHeader(const Cells& cells);
    std::string DescribeHeader() const;

    std::string _name;
    std::shared_ptr<const TableHeader> _header;
    std::vector<std::shared_ptr<const RowData>> _rows;
};

QUORVEL_FLAGS(RawTable::Options)

}  // namespace Quorvel
