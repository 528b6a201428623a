/*
 * Tests the message functions and RecordingMessageSink. In the cases shown, each message is
 * written to stderr with its kind in brackets. A sink, while it exists, records the messages and
 * answers questions from its prepared answers in order. Sinks nest, and the newest one receives
 * messages until it is destroyed. ProgramInfo's version and base name are checked too.
 */
#include "mensajes.h"
#include "program_info.h"
#include "recording_message_sink.h"

#include <gtest/gtest.h>

namespace {

using Kind = RecordingMessageSink::Kind;

TEST(Mensajes, WithoutASinkQuestionsAreAnsweredNo)
{
    testing::internal::CaptureStderr();
    mensaje_error(QStringLiteral("falla"));
    EXPECT_FALSE(confirmo(QStringLiteral("¿Seguro?")));
    // With no sink the question is answered No, and the answer is logged after "->".
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] falla\n[pregunta] ¿Seguro? -> No\n");
}

TEST(Mensajes, RecordingSinkSeesEveryMessageAndAnswersInOrder)
{
    RecordingMessageSink sink;
    sink.prepareAnswer(true);
    sink.prepareAnswer(false);
    testing::internal::CaptureStderr();
    mensaje_informacion(QStringLiteral("Línea 1\nLínea 2"));
    EXPECT_TRUE(confirmo(QStringLiteral("uno")));
    EXPECT_FALSE(confirmo(QStringLiteral("dos")));
    EXPECT_FALSE(confirmo(QStringLiteral("tres")));  // no answer left
    mensaje_error(QStringLiteral("error"));
    // The log puts the text on one line, turning "\n" into a space, while the sink keeps the
    // original text.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[información] Línea 1 Línea 2\n[pregunta] uno -> Sí\n[pregunta] dos -> No\n"
              "[pregunta] tres -> No\n[error] error\n");
    const QList<RecordingMessageSink::Message> expected = {
        {Kind::Information, QStringLiteral("Línea 1\nLínea 2")},
        {Kind::Question, QStringLiteral("uno")},
        {Kind::Question, QStringLiteral("dos")},
        {Kind::Question, QStringLiteral("tres")},
        {Kind::Error, QStringLiteral("error")},
    };
    EXPECT_EQ(sink.messages(), expected);
    EXPECT_EQ(sink.texts(Kind::Question), (QStringList{"uno", "dos", "tres"}));
}

TEST(Mensajes, NestedSinksRestoreThePreviousOne)
{
    RecordingMessageSink outer;
    {
        RecordingMessageSink inner;
        mensaje_error(QStringLiteral("interior"));
        EXPECT_EQ(inner.texts(Kind::Error), QStringList{"interior"});
    }
    mensaje_error(QStringLiteral("exterior"));
    // The outer sink's list holds only "exterior", so it saw nothing while the inner one existed.
    EXPECT_EQ(outer.texts(Kind::Error), QStringList{"exterior"});
}

TEST(ProgramInfo, VersionHasFourPartsAndTheNameDefaultsToTheProgram)
{
    EXPECT_EQ(ProgramInfo::version().split(QLatin1Char('.')).size(), 4);
    EXPECT_EQ(ProgramInfo::fileBaseName(), QStringLiteral("cotizaciones"));
}

} // namespace
