// For tests: the controls a screen reader would find without a name.
#pragma once

#include <QStringList>

class QWidget;

namespace common::testing {

// The objectNames of the widgets inside `root` whose accessible name is empty.
QStringList controlsWithoutAccessibleName(QWidget *root);

} // namespace common::testing
