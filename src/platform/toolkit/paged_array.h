// A fixed-size array whose entries all start as the empty value, with memory only for the parts
// in use: entries are kept in pages of 256, and a page is made when one of its entries is first
// reached for writing. The program's long tables (ten thousand history records and more) then cost
// nothing until they fill, yet read and write like plain arrays.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>

namespace zembrin {

template <class T, std::size_t N>
class PagedArray {
 public:
  static constexpr std::size_t kPageSize = 256;

  PagedArray() = default;
  PagedArray(const PagedArray& other) { *this = other; }
  PagedArray& operator=(const PagedArray& other) {
    for (std::size_t p = 0; p < kPages; ++p) {
      pages_[p] = other.pages_[p] ? std::make_unique<Page>(*other.pages_[p]) : nullptr;
    }
    return *this;
  }
  PagedArray(PagedArray&&) noexcept = default;
  PagedArray& operator=(PagedArray&&) noexcept = default;

  static constexpr std::size_t size() { return N; }

  // An entry to read or write; its page is made if it has none yet.
  T& operator[](std::size_t i) {
    std::unique_ptr<Page>& page = pages_[i / kPageSize];
    if (!page) page = std::make_unique<Page>();
    return (*page)[i % kPageSize];
  }
  // An entry to read: one never written reads as the empty value, and no page is made.
  const T& operator[](std::size_t i) const {
    const std::unique_ptr<Page>& page = pages_[i / kPageSize];
    return page ? (*page)[i % kPageSize] : Empty();
  }

  // The pages made so far.
  std::size_t PagesInUse() const {
    std::size_t used = 0;
    for (const auto& page : pages_) {
      if (page) ++used;
    }
    return used;
  }

  // Reading in order, entry by entry.
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    const_iterator(const PagedArray* array, std::size_t index) : array_(array), index_(index) {}
    reference operator*() const { return (*array_)[index_]; }
    pointer operator->() const { return &(*array_)[index_]; }
    reference operator[](difference_type n) const { return *(*this + n); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++index_;
      return old;
    }
    const_iterator& operator--() {
      --index_;
      return *this;
    }
    const_iterator operator--(int) {
      const_iterator old = *this;
      --index_;
      return old;
    }
    const_iterator& operator+=(difference_type n) {
      index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) { return *this += -n; }
    friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) {
      return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_;
    }
    friend auto operator<=>(const const_iterator& a, const const_iterator& b) {
      return a.index_ <=> b.index_;
    }

   private:
    const PagedArray* array_ = nullptr;
    std::size_t index_ = 0;
  };

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, N}; }

 private:
  using Page = std::array<T, kPageSize>;
  static constexpr std::size_t kPages = (N + kPageSize - 1) / kPageSize;

  static const T& Empty() {
    static const T empty{};
    return empty;
  }

  std::array<std::unique_ptr<Page>, kPages> pages_{};
};

}  // namespace zembrin
