#pragma once

#include <cstddef>
#include <vector>

namespace celvo {

// A rectangular table stored in one block, read and written as table[row][column]. Used for the
// cells (rows of columns) and for the clue tables (one row of slots per line). A table with zero
// columns still has its rows, each of no entries.
template <typename T> class CellGrid {
public:
    CellGrid() = default;
    CellGrid(std::size_t rows, std::size_t cols, const T& fill = T{})
        : m_rows(rows), m_cols(cols), m_data(rows * cols, fill) {}

    T* operator[](std::size_t row) { return m_data.data() + row * m_cols; }
    const T* operator[](std::size_t row) const { return m_data.data() + row * m_cols; }

    std::size_t Rows() const { return m_rows; }
    std::size_t Cols() const { return m_cols; }
    std::vector<T>& Data() { return m_data; }
    const std::vector<T>& Data() const { return m_data; }

    bool operator==(const CellGrid&) const = default;

private:
    std::size_t m_rows = 0;
    std::size_t m_cols = 0;
    std::vector<T> m_data;
};

} // namespace celvo
