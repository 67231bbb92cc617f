#pragma once

#include <algorithm>
#include <vector>

namespace platform {

/// A table of values over the ground: rows run along z, columns along x.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int rows, int columns, T value = {})
        : m_Rows(std::max(rows, 0)),
          m_Columns(std::max(columns, 0)),
          m_Values(std::size_t(m_Rows) * m_Columns, value) {}

    int Rows() const { return m_Rows; }
    int Columns() const { return m_Columns; }
    bool Has(int row, int column) const { return row >= 0 && row < m_Rows && column >= 0 && column < m_Columns; }

    /// The cell must exist.
    T& At(int row, int column) { return m_Values[std::size_t(row) * m_Columns + column]; }
    const T& At(int row, int column) const { return m_Values[std::size_t(row) * m_Columns + column]; }

    /// The value of the nearest cell that exists; zero in an empty grid.
    T Nearest(int row, int column) const {
        return m_Values.empty() ? T{} : At(std::clamp(row, 0, m_Rows - 1), std::clamp(column, 0, m_Columns - 1));
    }

    auto begin() { return m_Values.begin(); }
    auto end() { return m_Values.end(); }
    auto begin() const { return m_Values.begin(); }
    auto end() const { return m_Values.end(); }

    bool operator==(const Grid&) const = default;

private:
    int m_Rows = 0;
    int m_Columns = 0;
    std::vector<T> m_Values;
};

}  // namespace platform
