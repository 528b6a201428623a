#pragma once

#include <QApplication>

// The program's application object. An error raised while an event is handled (a database
// error inside a command, for instance) is shown with mensaje_error and the program goes on.
// Its windows carry the program's icon, and the desktop finds its entry as "cotizaciones".
class CotizacionesApplication : public QApplication
{
    Q_OBJECT

public:
    CotizacionesApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
