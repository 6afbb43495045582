#include "forms/schedules/TaxData_MB_Sch11.h"

#include "forms/common/Amounts.h"
#include "forms/common/CarryForward.h"
#include "forms/common/MessageList.h"
#include "forms/common/NetfileWriter.h"
#include "forms/common/Registration.h"
#include "forms/common/TaxYear.h"
#include "forms/schedules/TaxForm_MB_Sch11_tab1.h"

namespace {

constexpr double kPartTimeAmountPerMonth = 120;
constexpr double kFullTimeAmountPerMonth = 400;
constexpr double kMonthsInYear = 12;

} // namespace

TaxData_MB_Sch11::TaxData_MB_Sch11() : CTaxData_Form(FORM_MB_SCH11)
{
    REGISTER_MEMBERS(fld_1, fld_2, fld_ColB_Edu_Month, fld_3, fld_ColC_Edu_Month, fld_4, fld_5, fld_6, fld_7, fld_8,
                     fld_9, fld_10, fld_11, fld_12, fld_13, fld_14, fld_15, fld_16, fld_17, fld_18, fld_19, fld_20,
                     fld_21);
}

int TaxData_MB_Sch11::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return AppendPages<TaxForm_MB_Sch11_tab1>(pages, this, parent);
}

int TaxData_MB_Sch11::CalculateSch11()
{
    CalcMonths();
    CalcAvailableAmounts();
    CalcClaim();
    CalcTransferAndCarryForward();
    return 0;
}

// Each count is held within the year. That the two together are too many is left to Validate.
void TaxData_MB_Sch11::CalcMonths()
{
    fld_ColB_Edu_Month = Within(fld_ColB_Edu_Month, 0, kMonthsInYear);
    fld_ColC_Edu_Month = Within(fld_ColC_Edu_Month, 0, kMonthsInYear);
    // Part-time months then earn the full-time amount: 4 part-time and 3 full-time months become 7
    // full-time months, worth 2800. The sum must be taken before the clear, and a repeated
    // calculation then adds 0.
    if (m_partTimeAsFullTime) {
        fld_ColC_Edu_Month = fld_ColB_Edu_Month + fld_ColC_Edu_Month;
        Clear(fld_ColB_Edu_Month);
    }
}

void TaxData_MB_Sch11::CalcAvailableAmounts()
{
    fld_1 = NotNegative(fld_1);
    fld_2 = NotNegative(fld_2);
    fld_3 = fld_ColB_Edu_Month * kPartTimeAmountPerMonth;
    fld_4 = fld_ColC_Edu_Month * kFullTimeAmountPerMonth;
    fld_5 = fld_2 + fld_3 + fld_4;
    fld_6 = fld_1 + fld_5;
}

void TaxData_MB_Sch11::CalcClaim()
{
    fld_9 = NotNegative(fld_7 - fld_8);
    fld_10 = Lesser(fld_1, fld_9);
    fld_11 = fld_9 - fld_10;
    fld_12 = Lesser(fld_5, fld_11);
    fld_13 = fld_10 + fld_12;
}

void TaxData_MB_Sch11::CalcTransferAndCarryForward()
{
    fld_14 = fld_6;
    fld_15 = fld_13;
    fld_16 = fld_14 - fld_15;
    fld_17 = Lesser(fld_5, kTuitionTransferMax);
    fld_18 = fld_12;
    fld_19 = NotNegative(fld_17 - fld_18);
    fld_20 = Within(fld_20, 0, fld_19);
    fld_21 = fld_16 - fld_20;
}

bool TaxData_MB_Sch11::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return IsPositive(fld_21);
}

void TaxData_MB_Sch11::ChangeToNewYearData(bool keepEntries)
{
    CarryForward(*this, keepEntries, fld_21, fld_1);
}

int TaxData_MB_Sch11::Validate(unsigned char, std::list<CString>& messages)
{
    MessageList errors(messages);
    // CalcMonths limits each count separately, so 7 and 6 both pass there but fail here with a
    // total of 13.
    errors.AddIf(fld_ColB_Edu_Month + fld_ColC_Edu_Month > kMonthsInYear,
                 "Total number of months for field 5916 and 5918 in Schedule 11 cannot exceed 12.");
    return errors.Added();
}

void TaxData_MB_Sch11::WriteNetfile(unsigned char, NetfileGenObjParamStru& param)
{
    NetfileWriter out(param);
    out.Dollars(59140, fld_2);
    out.Dollars(59160, fld_3);
    out.Dollars(59180, fld_4);
    out.Dollars(59200, fld_20);
}
