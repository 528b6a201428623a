#pragma once

#include <QString>

// One recipient of the sending window: the address the message goes to, the name the list
// shows and the HTML file prepared as that recipient's message body.
struct mensaje
{
    QString mail;
    QString nombre;
    QString archivo;
};
