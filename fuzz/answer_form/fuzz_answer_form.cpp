// Arbitrary bytes as an answer form and as an answer link's token, checking what each promises:
// a form that reads keeps its bounds, no token verifies without the installation's signature,
// and what the installation signs always reads back the same. Start from the inputs in seeds/:
//   fuzz_answer_form -max_total_time=600 corpus/ fuzz/answer_form/seeds/

#include "formulario_respuesta.h"
#include "token_respuesta.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>

namespace {

constexpr qint64 kAhora = 1765700000;

void require(bool condition)
{
    if (!condition)
        __builtin_trap();
}

const TokenRespuesta &tokens()
{
    static const TokenRespuesta instalacion(QByteArray(32, 'k'), 30);
    return instalacion;
}

void checkForm(const QByteArray &bytes)
{
    FormularioRespuesta form;
    QString error;
    if (!form.leo(bytes, error)) {
        require(!error.isEmpty());
        return;
    }
    require(bytes.size() <= FormularioRespuesta::kLargoMaximoCuerpo);
    require(form.comentario.size() <= FormularioRespuesta::kLargoMaximoComentario);
    require(form.motivo.size() <= FormularioRespuesta::kLargoMaximoMotivo);
    require(!form.token.isEmpty() && !form.valor_formulario.isEmpty());
    TokenRespuesta::Datos datos;
    require(tokens().verifico(form.token, kAhora, datos) != TokenRespuesta::Falla::Ninguna);
    require(!tokens().formulario_valido(form.token, form.valor_formulario));
}

void checkRoundTrip(FuzzedDataProvider &input)
{
    TokenRespuesta::Datos datos;
    datos.codigo = input.ConsumeIntegralInRange<int>(1, INT32_MAX);
    datos.usuario = input.ConsumeIntegralInRange<int>(0, INT32_MAX);
    datos.pedido = QString::number(input.ConsumeIntegralInRange<qint64>(100000000000, 999999999999));
    datos.emitido = kAhora - input.ConsumeIntegralInRange<qint64>(0, 30 * 24 * 3600);
    const QString token = tokens().firmo(datos);
    TokenRespuesta::Datos leidos;
    require(tokens().verifico(token, kAhora, leidos) == TokenRespuesta::Falla::Ninguna);
    require(leidos == datos);
    require(tokens().formulario_valido(token, tokens().valor_formulario(token)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    checkForm(bytes);
    TokenRespuesta::Datos datos;
    require(tokens().verifico(QString::fromUtf8(bytes), kAhora, datos) !=
            TokenRespuesta::Falla::Ninguna);
    FuzzedDataProvider input(data, size);
    checkRoundTrip(input);
    return 0;
}
