#pragma once

#include <QString>

class CProvincialTaxManager;

using ManagerFactory = CProvincialTaxManager* (*)();

// ../lib/libKeltravo.so, seen from the running program.
QString DefaultModulePath();

// Loads the library, for good, and answers its GetTaxManager. Throws a std::runtime_error if it cannot.
ManagerFactory LoadModule(const QString& path = DefaultModulePath());
