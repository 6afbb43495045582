/*
 * Turns a loaded return file into the text that each command prints, with a flag for validation
 * errors. The results are already there, since constructing or reading a ReturnFile ends with a
 * recalculation, so nothing here recalculates before it reads. Efile deals with one return, the
 * others with the whole file.
 */
#include "mbtax/Commands.h"

#include "dorvanix/DoubleLineEdit.h"
#include "mbtax/ReturnFile.h"

namespace {

bool HasErrors(ReturnFile& file)
{
    for (int index = 0; index < file.Count(); ++index) {
        if (!file.Return(index).CollectMessages().errors.isEmpty())
            return true;
    }
    return false;
}

// Rounded as the pages round it, but without the grouping that would hinder a script.
QString AmountLine(const QString& label, double amount)
{
    // The label fills 18 columns from the left and the amount 12 from the right, so that the
    // amounts end in one column: 1,234.50 becomes 1234.50 after five spaces.
    return QString("%1%2").arg(label, -18).arg(DoubleLineEdit::Format(amount, 2).remove(','), 12);
}

} // namespace

CommandOutput Calc(ReturnFile& file)
{
    QStringList reports;
    for (int index = 0; index < file.Count(); ++index) {
        TaxReturn& taxReturn = file.Return(index);
        const QStringList lines =
            QStringList{file.Title(index), AmountLine("Manitoba tax:", taxReturn.T1().m_provincialTax),
                        AmountLine("Manitoba credits:", taxReturn.T1().m_provincialCredits),
                        AmountLine("Family income:", taxReturn.T1().m_mbFamilyIncome)} +
            taxReturn.CollectMessages().Labelled();
        // Each report ends its own last line, so the join below leaves an empty line between two
        // returns.
        reports.append(lines.join("\n  ") + '\n');
    }
    return {reports.join('\n').toUtf8(), HasErrors(file)};
}

CommandOutput CalcJson(ReturnFile& file)
{
    return {file.ToJson(), HasErrors(file)};
}

CommandOutput Efile(ReturnFile& file, int returnNumber)
{
    if (returnNumber > file.Count())
        throw std::runtime_error("returns: there is no return " + std::to_string(returnNumber));
    // Return numbers count from 1, as in the titles, and indexes from 0.
    TaxReturn& taxReturn = file.Return(returnNumber - 1);
    const QStringList errors = taxReturn.CollectMessages().errors;
    if (!errors.isEmpty())
        return {(errors.join('\n') + '\n').toUtf8(), true};
    return {taxReturn.Netfile()};
}

CommandOutput NextYear(ReturnFile& file)
{
    const bool hasErrors = HasErrors(file); // before the rollover clears the forms
    return {file.ToNextYearJson(), hasErrors};
}
