#pragma once

#include <QList>

// The items of one list of a desktop mail message (recipients of one kind, attachments), in the
// order they were added.
template <typename T>
class MailItems
{
public:
    void Clear() { items_.clear(); }
    const QList<T> &items() const { return items_; }

protected:
    void append(const T &item) { items_.append(item); }

private:
    QList<T> items_;
};
