# Precompiled headers: the heavy headers that seldom change (the standard library,
# Qt, QCoro, GoogleTest), parsed once per target instead of once per source file.
# Only our own headers change often, so they never go in.
#
# A target opts in with quon_precompile_headers(); one that does not (generated code,
# C sources, third-party modules) is untouched by all of this.

set(QUON_PCH_CORE
  <algorithm> <array> <atomic> <cerrno> <chrono> <cmath> <cstdint> <cstring> <functional>
  <memory> <mutex> <optional> <thread> <utility> <vector>
  <fcntl.h> <sys/stat.h> <unistd.h>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QFuture>
  <QHash> <QJsonArray> <QJsonObject> <QList> <QObject> <QPointer> <QSet> <QString>
  <QStringList> <QTimer> <QUuid>)

set(QUON_PCH_WIDGETS
  <QApplication> <QColor> <QHBoxLayout> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow>
  <QMenu> <QMimeData> <QPainter> <QPushButton> <QVBoxLayout> <QWidget>
  <QCoro/QCoroTask>)

set(QUON_PCH_GTEST <gtest/gtest.h>)
set(QUON_PCH_QTEST <QSignalSpy> <QTest>)

# GLib's headers name struct members `signals`, which Qt's keyword macros rewrite: a
# source that includes them first must not start with Qt already included. Sources are
# looked at when CMake runs (a new file makes it run); after adding such an include to
# an existing file, run `make configure` once.
set(QUON_PCH_CLASHING_INCLUDES "^#include <(gio|glib|glib-object)[/.]")

# quon_precompile_headers(target LIST...): precompile the headers of the named lists
# (CORE, WIDGETS, GTEST, QTEST) for the C++ sources of target.
function(quon_precompile_headers target)
  quon_skip_pch_where_headers_clash(${target})
  foreach(list ${ARGN})
    foreach(header ${QUON_PCH_${list}})
      target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
    endforeach()
  endforeach()
endfunction()

function(quon_skip_pch_where_headers_clash target)
  get_target_property(sources ${target} SOURCES)
  foreach(source ${sources})
    if(source MATCHES "\\.cpp$")
      file(STRINGS ${source} clashing REGEX "${QUON_PCH_CLASHING_INCLUDES}" LIMIT_COUNT 1)
      if(clashing)
        set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
endfunction()
