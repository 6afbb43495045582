#include "forms/mb428/TaxData_MB_Tax.h"
#include "forms/mb479/TaxData_MB_Credit.h"
#include "forms/schedules/TaxData_MB_428A.h"
#include "forms/schedules/TaxData_MB_Sch11.h"
#include "forms/schedules/TaxData_MB_Sch2.h"
#include "forms/taxcredits/CTaxData_T1299.h"
#include "forms/taxcredits/CTaxData_T4164.h"
#include "forms/taxcredits/TaxData_T1005.h"
#include "forms/taxcredits/TaxData_T1241New.h"
#include "forms/taxcredits/TaxData_T1256New.h"
#include "forms/taxcredits/TaxData_T1256_1.h"
#include "forms/taxcredits/TaxData_T1256_2.h"
#include "tests/Printers.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>

namespace {

// A field that is left out, or listed twice, is lost from saved returns.
TEST(Registration, EveryFormRegistersEachOfItsFieldsOnce)
{
    const struct
    {
        std::shared_ptr<CTaxData_Form> form;
        int type;
        std::size_t fields;
        std::size_t worksheets;
        QString first;
        QString last;
    } cases[] = {
        {std::make_shared<TaxData_MB_Tax>(), 60, 99, 18, "fld_t1_260", "fld_mb_tax"},
        {std::make_shared<TaxData_MB_Credit>(), 61, 132, 0, "fld_t1_236", "fld_mb_credit"},
        {std::make_shared<TaxData_MB_428A>(), 126, 38, 0, "fld_basic_reduction", "fld_sin_5"},
        {std::make_shared<TaxData_MB_Sch2>(), 90, 14, 0, "fld_bclaimageamount_notused", "fld_result"},
        {std::make_shared<TaxData_MB_Sch11>(), 91, 23, 0, "fld_1", "fld_21"},
        {std::make_shared<TaxData_T1005>(), 120, 21, 0, "fld_6084", "fld_SigDate"},
        {std::make_shared<TaxData_T1241New>(), 87, 11, 0, "fld_carryforward", "fld_SignDate"},
        {std::make_shared<TaxData_T1256New>(), 98, 11, 0, "fld_line1", "fld_signdate"},
        {std::make_shared<TaxData_T1256_1>(), 130, 8, 0, "fld_unusedlastyear", "fld_SignDate"},
        {std::make_shared<TaxData_T1256_2>(), 152, 17, 0, "fld_UnusedAmount", "fld_SignDate"},
        {std::make_shared<CTaxData_T1299>(), 132, 22, 0, "fld_name", "fld_credit"},
        {std::make_shared<CTaxData_T4164>(), 114, 21, 0, "fld_unused", "fld_credit_forward_notused"},
    };
    for (const auto& [form, type, fields, worksheets, first, last] : cases) {
        SCOPED_TRACE(testing::Message() << "form type " << type);
        EXPECT_EQ(form->m_formType, type);
        ASSERT_EQ(form->m_fields.size(), fields);
        EXPECT_EQ(form->m_worksheets.size(), worksheets);
        EXPECT_EQ(form->m_fields.front()->m_name, first);
        EXPECT_EQ(form->m_fields.back()->m_name, last);

        std::set<QString> names;
        for (const CField* field : form->m_fields)
            names.insert(field->m_name);
        for (const CWSBaseData* worksheet : form->m_worksheets)
            names.insert(worksheet->m_name);
        EXPECT_EQ(names.size(), fields + worksheets);
        for (const QString& name : names)
            EXPECT_THAT(name.toStdString(), testing::MatchesRegex("fld_[A-Za-z0-9_]+"));
    }
}

TEST(Registration, WorksheetsAmongTheFieldsDoNotShiftTheNames)
{
    const TaxData_MB_Tax form;
    EXPECT_EQ(form.m_fields.at(34), &form.fld_b4_58440);
    EXPECT_EQ(form.fld_b4_58440.m_name, "fld_b4_58440");
    EXPECT_EQ(form.m_worksheets.at(9), &form.fld_5844);
    EXPECT_EQ(form.fld_5844.m_name, "fld_5844");
    EXPECT_EQ(form.m_worksheets.front()->m_name, "fld_5808");
    EXPECT_EQ(form.m_worksheets.back()->m_name, "fld_ws_6152");
}

} // namespace
