/*
 * Finds column positions by case-insensitive name and caches every answer, misses included, until
 * reset supplies a new list of names.
 */
#include "field_lookup.h"

#include "edatabaseerror.h"

void FieldLookup::reset(const QStringList &names)
{
    names_ = names;
    resolved_.clear();
}

int FieldLookup::indexOf(const QString &name) const
{
    const auto known = resolved_.constFind(name);
    if (known != resolved_.cend())
        return known.value();
    int index = -1;
    for (int i = 0; i < count() && index < 0; ++i) {
        if (names_.at(i).compare(name, Qt::CaseInsensitive) == 0)
            index = i;
    }
    // Misses are cached as -1, so asking again for a missing name costs no new scan; when names
    // repeat, the first match wins.
    resolved_.insert(name, index);
    return index;
}

int FieldLookup::require(const QString &name) const
{
    const int index = indexOf(name);
    if (index < 0)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(name));
    return index;
}
