#pragma once

#include "dialog_script.h"
#include "quotes_fixture.h"
#include "recording_message_sink.h"

#include <QList>
#include <QString>
#include <QStringList>

class QDialog;
class QTreeWidget;
class QWidget;

// A calculation line as the user writes it in "Liquidacion de Valor".
struct LineaEscrita
{
    QString condicion;  // empty: "-- Sin Condicion --"
    QString desde;
    QString hasta;
    int tipo = 0;
    QString valor;
    QString sobre;      // empty: no base chosen
};

// The demo databases with the shared objects, dollars and pesos as invoicing currencies, a
// general DUA quotation being edited, a recorder of messages and a script for the dialogs the
// windows open.
class EditorTest : public QuotesTest
{
protected:
    void SetUp() override;

    QStringList errores() const { return mensajes.texts(RecordingMessageSink::Kind::Error); }

    RecordingMessageSink mensajes;
    DialogScript guion;
};

// The texts of every row of a report-style list.
QList<QStringList> filas(const QTreeWidget *lista);
// Selects a row of the list as a click would.
void elijo_fila(QTreeWidget *lista, int fila);
// Runs the command of a window's popup menu.
void ejecuto_comando(QWidget *ventana, const char *comando);
// Types the text into the control key by key.
void tecleo(QWidget *control, const QString &texto);
// Writes the line into a "Liquidacion de Valor" window and presses "Aceptar".
void escribo_linea(QDialog *ventana, const LineaEscrita &linea);

#define QM_INSTANTIATE_FOR_SQLITE(suite)                                                          \
    INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values(Engine::SQLite), engineName)
