#pragma once

#include <QProcessEnvironment>

// The environment of a demo installation made once per run of a benchmark (by
// tools/qm-demo-setup, in a temporary folder): the system's, with the demo's data sources and
// settings, offscreen windows and QM_QUIT_AFTER_STARTUP. Empty when it cannot be made.
QProcessEnvironment demoEnvironment();
