/*
 * Locates the tax module's library relative to the program and looks up the function that creates
 * its manager.
 */
#include "mbtax/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <stdexcept>

QString DefaultModulePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../lib/libKeltravo.so");
}

ManagerFactory LoadModule(const QString& path)
{
    QLibrary library(path);
    const QFunctionPointer factory = library.resolve("GetTaxManager");
    // Null if either the library or the function cannot be found, as resolve loads the library
    // first.
    if (!factory)
        throw std::runtime_error(library.errorString().toStdString());
    // Stays valid because a QLibrary does not unload when it is destroyed.
    return reinterpret_cast<ManagerFactory>(factory);
}
