#pragma once

#include <QWidget>

// The splash window shown while the program opens its databases.
class TfrmInicio : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmInicio(QWidget *parent = nullptr);
};
