#pragma once

#include <memory>
#include <utility>
#include <vector>

// An ordered collection of record items; items keep their address while the collection
// lives, so an item may own queries.
template <typename Item>
class RecordCollection
{
public:
    template <typename... Args>
    Item &add(Args &&...args)
    {
        items_.push_back(std::make_unique<Item>(std::forward<Args>(args)...));
        return *items_.back();
    }
    Item &getitem(int index) { return *items_.at(index); }
    const Item &getitem(int index) const { return *items_.at(index); }
    int Count() const { return static_cast<int>(items_.size()); }
    void clear() { items_.clear(); }

    // The last item that satisfies the predicate, or nullptr.
    template <typename Predicate>
    Item *last_where(Predicate predicate)
    {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (predicate(**it))
                return it->get();
        return nullptr;
    }

private:
    std::vector<std::unique_ptr<Item>> items_;
};
