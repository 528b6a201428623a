// Arbitrary bytes as an answer of the remote data service: read as a connect answer and loaded
// as a result set, then every row and cell walked. Start from the answers in seeds/:
//   fuzz_remote_answer -max_total_time=180 corpus/ fuzz/remote_answer/seeds/

#include "remote_answer.h"
#include "tmemtable.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QDomDocument xml;
    QString why;
    if (!RemoteAnswer::Parse(body, xml, why))
        return 0;
    RemoteAnswer::ConnectError(xml);
    TMemTable table;
    RemoteAnswer::LoadResult(xml, table);
    for (; !table.Eof(); table.Next()) {
        for (int column = 0; column < table.FieldCount(); ++column) {
            const TField field = table.Fields(column);
            field.AsString();
            field.AsDateTime();
        }
    }
    return 0;
}
