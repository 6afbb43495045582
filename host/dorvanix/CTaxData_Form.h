#pragma once

#include "dorvanix/Fields.h"
#include "dorvanix/FormTypes.h"
#include "dorvanix/Provinces.h"

#include <QMap>
#include <QObject>

#include <list>
#include <vector>

class BaseTaxPage;
class CWSBaseData;
class QWidget;
struct DependantInfoStruct;
struct NetfileGenObjParamStru;

// The base of every form's data. The virtual operations stand in slot order; 0 or false means "not handled".
class CTaxData_Form : public QObject
{
    Q_OBJECT

public:
    explicit CTaxData_Form(ENUMTYPE_FORM type) : m_formType(type) {}
    explicit CTaxData_Form(ENUMTYPE_TAXWIZARD type) : m_formType(static_cast<ENUMTYPE_FORM>(type)) {}

    // Appends the form's pages, which the caller then owns.
    virtual int getUIPages(std::list<BaseTaxPage*>& /*pages*/, QWidget* /*parent*/) { return 0; }
    virtual bool operator=(const CTaxData_Form&) { return false; }
    virtual bool operator!=(const CTaxData_Form&) const { return false; }
    virtual bool ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE) { return false; }
    virtual void ChangeToNewYearData(bool keepEntries);
    virtual int SyncSharedData() { return 0; }
    virtual int DefaultZeroQuery() { return 0; }
    virtual void Serialize(Archive& archive);
    virtual int SerializeXml() { return 0; }
    virtual int SerializeXmlStart() { return 0; }
    virtual int SerializeXmlBody() { return 0; }
    virtual int SerializeXmlEnd() { return 0; }
    virtual int deduceEntity() { return 0; }
    virtual CString GetDisplayName() const { return {}; }
    virtual int Calculate() { return 0; }
    virtual int Calculate02() { return 0; }
    virtual int ReFileCompareFields() { return 0; }
    virtual void Warning(std::list<CString>& /*messages*/) {}
    // Appends the form's errors and answers how many.
    virtual int Validate(unsigned char, std::list<CString>& /*messages*/) { return 0; }
    virtual int ValidateAndCorrect() { return 0; }
    virtual void WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}
    virtual void SetDepInfo(const DependantInfoStruct* depInfo);

    ENUMTYPE_PROVINCE getMainTaxProvince() const { return m_province; }
    bool isCoupledReturn() const { return m_coupledReturn; }

    // What Serialize saves and loads, by name. The fields and worksheets are members of the derived form.
    std::vector<CField*> m_fields;
    std::vector<CWSBaseData*> m_worksheets;

    const DependantInfoStruct* m_depInfo = nullptr;
    ENUMTYPE_PROVINCE m_province = PROVINCE_NONE; // of residence at the end of the year
    bool m_preserveEntries = false;
    bool m_coupledReturn = false; // prepared together with the spouse's return
    const ENUMTYPE_FORM m_formType;

protected:
    void addFieldOldName(const QString& name, const QString& formerName) { m_formerNames.insert(name, formerName); }

private:
    QString SavedName(const Archive& archive, const CField& field) const;

    QMap<QString, QString> m_formerNames;
};

class CProvinceTaxData_Form : public CTaxData_Form
{
public:
    using CTaxData_Form::CTaxData_Form;
};
