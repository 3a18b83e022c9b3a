#pragma once

#include <cstddef>
#include <vector>

namespace kestrom {

// One array of catalogue rows. A catalogue id is a row's position, so a row that failed its check
// at load stays in place as an inert row: later ids keep their meaning, and a lookup of the inert
// row answers "no row" like an id outside the array.
template <typename Row>
class CatalogueTable {
 public:
  void Add(Row row, bool usable = true) {
    rows_.push_back(std::move(row));
    usable_.push_back(usable);
  }
  void MakeInert(std::size_t index) {
    if (index < rows_.size()) usable_[index] = false;
  }

  // The row at `id`, or null when the id lies outside the array or the row is inert.
  const Row* Find(long long id) const {
    if (id < 0 || static_cast<unsigned long long>(id) >= rows_.size()) return nullptr;
    return usable_[id] ? &rows_[id] : nullptr;
  }
  Row* FindMutable(long long id) {
    return const_cast<Row*>(static_cast<const CatalogueTable&>(*this).Find(id));
  }
  bool IsInert(std::size_t index) const { return index < rows_.size() && !usable_[index]; }

  std::size_t size() const { return rows_.size(); }
  // Every row in id order, inert ones included (callers that list rows skip them with IsInert).
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
  std::vector<bool> usable_;
};

}  // namespace kestrom
