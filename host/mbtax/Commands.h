#pragma once

#include <QByteArray>

class ReturnFile;

// The commands that print. Each answers what to print, and whether a return has validation errors.
struct CommandOutput
{
    QByteArray text;
    bool hasErrors = false;
};

CommandOutput Calc(ReturnFile& file);
CommandOutput CalcJson(ReturnFile& file);
CommandOutput Efile(ReturnFile& file, int returnNumber);
CommandOutput NextYear(ReturnFile& file);
