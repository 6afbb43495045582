#pragma once

#include <QtGlobal>

class CProvincialTaxManager;

// All that the module exports.

class Q_DECL_EXPORT Keltravo
{
public:
    Keltravo();
};

// A new manager, for one return. The caller owns it.
extern "C" Q_DECL_EXPORT CProvincialTaxManager* GetTaxManager();
