#pragma once

#include "dorvanix/CTaxData_Form.h"
#include "forms/common/FieldMakers.h"

// Schedule MB(S11), Manitoba Tuition and Education Amounts.
class TaxData_MB_Sch11 : public CTaxData_Form
{
public:
    TaxData_MB_Sch11();

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) override;
    void ChangeToNewYearData(bool keepEntries) override;
    int Validate(unsigned char, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char, NetfileGenObjParamStru& param) override;

    int CalculateSch11();

    CFloatField fld_1{0.0, 1};                             // line 1: unused amounts from last year
    CFloatField fld_2 = EditableLine(59140, kInDollars);   // line 2: tuition fees
    CFloatField fld_ColB_Edu_Month{0.0, 0};                // line 3: months of part-time study
    CFloatField fld_3 = CalculatedLine(59160, kInDollars); // line 3: their amount
    CFloatField fld_ColC_Edu_Month{0.0, 0};                // line 4: months of full-time study
    CFloatField fld_4 = CalculatedLine(59180, kInDollars); // line 4: their amount
    CFloatField fld_5 = CalculatedLine(5);                 // line 5: this year's amounts
    CFloatField fld_6 = CalculatedLine(6);                 // line 6: total available
    CFloatField fld_7 = CalculatedLine(7);                 // line 7: taxable income, from the manager
    CFloatField fld_8 = CalculatedLine(8);                 // line 8: MB428 amounts claimed first, from the manager
    CFloatField fld_9 = CalculatedLine(9);                 // line 9: line 7 minus line 8
    CFloatField fld_10 = CalculatedLine(10);               // line 10: claimed from earlier years
    CFloatField fld_11 = CalculatedLine(11);               // line 11: line 9 minus line 10
    CFloatField fld_12 = CalculatedLine(12);               // line 12: claimed from this year
    CFloatField fld_13 = CalculatedLine(13);               // line 13: total claimed
    CFloatField fld_14 = CalculatedLine(14);               // line 14: line 6 again
    CFloatField fld_15 = CalculatedLine(15);               // line 15: line 13 again
    CFloatField fld_16 = CalculatedLine(16);               // line 16: total unused
    CFloatField fld_17 = CalculatedLine(17);               // line 17: line 5, up to the most that can be transferred
    CFloatField fld_18 = CalculatedLine(18);               // line 18: line 12 again
    CFloatField fld_19 = CalculatedLine(19);               // line 19: maximum transferable
    CFloatField fld_20 = EditableLine(59200, kInDollars);  // line 20: amount transferred
    CFloatField fld_21 = CalculatedLine(21);               // line 21: available to carry forward

    // Set by the manager and not saved: box 32005 of the federal Schedule 11 is ticked.
    bool m_partTimeAsFullTime = false;

private:
    void CalcMonths();
    void CalcAvailableAmounts();
    void CalcClaim();
    void CalcTransferAndCarryForward();
};
