#pragma once

#include <memory>
#include <utility>
#include <vector>

// An ordered collection that owns its items; references to an item stay valid until it is
// removed or the collection is cleared. Copying a collection copies its items.
template <typename T>
class Coleccion
{
public:
    Coleccion() = default;
    Coleccion(const Coleccion &other) { copio(other); }
    Coleccion &operator=(const Coleccion &other)
    {
        if (this != &other)
            copio(other);
        return *this;
    }

    int count() const { return static_cast<int>(items_.size()); }
    T &getitem(int i) { return *items_.at(static_cast<size_t>(i)); }
    const T &getitem(int i) const { return *items_.at(static_cast<size_t>(i)); }
    // Appends a new item in its initial state.
    template <typename... Args>
    T &add(Args &&...args)
    {
        items_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return *items_.back();
    }
    void remove(int i) { items_.erase(items_.begin() + i); }
    void clear() { items_.clear(); }

    // Makes this collection a copy of lc.
    void copio(const Coleccion &lc)
    {
        clear();
        for (const auto &item : lc.items_)
            add(*item);
    }

private:
    std::vector<std::unique_ptr<T>> items_;
};
