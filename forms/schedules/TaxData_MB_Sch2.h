#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Schedule MB(S2), Provincial Amounts Transferred From Your Spouse or Common-Law Partner.
class TaxData_MB_Sch2 : public CTaxData_Form
{
public:
    TaxData_MB_Sch2();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void Warning(std::list<CString>& messages) override;
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    int CalculateSch2();

    CBoolField fld_bclaimageamount_notused{0, 0};              // only saved
    CBoolField fld_overwrite_5902{0, 0};                       // line 1: keep a smaller amount as typed
    CFloatField fld_1 = EditableLine(59020, kInDollars);       // line 1: age amount
    CFloatField fld_2 = EditableLine(59050, kInDollars);       // line 2: pension income amount
    CFloatField fld_3 = EditableLine(59070, kInDollars);       // line 3: disability amount
    CFloatField fld_4 = EditableLine(59090, kInDollars);       // line 4: tuition and education amounts
    CFloatField fld_5 = CalculatedLine(5);                     // line 5: lines 1 to 4
    CFloatField fld_6{0.0, 6};                                 // line 6: spouse's taxable income
    CFloatField fld_SpF58040{0.0, 0};                          // line 7: spouse's basic personal amount
    CFloatField fld_SpLine24{0.0, 0};                          // line 8: line 28 of the spouse's MB428
    CFloatField fld_SpF58560{0.0, 0};                          // line 9: spouse's own tuition and education amounts
    CFloatField fld_b4F59120 = CalculatedLine();               // line 10: lines 7 to 9
    CFloatField fld_59120 = CalculatedLine(59120, kInDollars); // line 11: spouse's adjusted taxable income
    CFloatField fld_result = CalculatedLine();                 // line 12: amounts transferred

    // Set by the manager and not saved. The calculation reads m_canClaimSch2, m_spouseAgeNotUnder18 and m_ageAmount.
    bool m_canClaimSch2 = false;
    double m_spouseNetIncome = 0;
    bool m_spouseAgeNotUnder65 = false;
    bool m_spouseAgeNotUnder18 = false;
    double m_ageAmount = 0;
    int m_totalProrateDays = 0;
    int m_baseProrateDays = 0;

private:
    void CalcTransferableAmounts();
    void CalcAdjustedTaxableIncome();
};
