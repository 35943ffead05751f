#pragma once

#include <QCoreApplication>
#include <QString>

// Q_DECLARE_TR_FUNCTIONS for a namespace of free functions: written in the
// namespace in its header, it gives the namespace a tr() that looks texts up under
// `context`. scripts/update-translations tells lupdate that this macro is
// Q_DECLARE_TR_FUNCTIONS, so lupdate files each text of the namespace under that
// same context. (Left to itself lupdate files them under the namespace's full
// name, "quon::ErrorText", which no lookup asks for.) lupdate reads it only in the
// header that declares the namespace, not in the source file that reopens it.
#define QUON_DECLARE_TR_FUNCTIONS(context)                                                                             \
    inline QString tr(const char* sourceText, const char* disambiguation = nullptr, int n = -1)                        \
    {                                                                                                                  \
        return QCoreApplication::translate(#context, sourceText, disambiguation, n);                                   \
    }
