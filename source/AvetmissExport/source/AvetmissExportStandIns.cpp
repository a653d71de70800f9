// The values imports put in place of ones their sources did not give (ImportStandIn rows: a start
// taken from the enrolment's, hours as 0, "?" for a character no reader could give), warned of at
// each record the run writes whose field still writes the value put in: a value nobody gave is
// never lodged without a word, and one a person has since given ends its warning.
#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Avetmiss/AvetmissLayout.h"
#include "AvetmissExport/AvetmissExportBaseThread.h"
#include "definition/schemaHandles.h"
#include "odbc/odbcBuffer.h"
#include "odbc/odbcCommand.h"
#include "odbc/odbcCommandResetting.h"
#include "schema/ModelOfChoiceItem.h"

namespace {

struct StandIn {
    std::string natFile;
    com::String natField;
    com::String written;
    com::String source;
};

// The file's plain name, whichever name the organisation and program files take ("NAT00010A").
std::string plainFileName(const com::String& name)
{
    std::string plain(name.text(), size_t(name.length()));
    if (plain.size() > 4 && plain.compare(plain.size() - 4, 4, ".txt") == 0)
        plain.resize(plain.size() - 4);
    if (plain.size() == 9 && plain.compare(0, 3, "NAT") == 0 && plain.back() == 'A')
        plain.pop_back();
    return plain;
}

}  // namespace

void AvetmissExportBaseThread::warnOfStandIns()
{
    // Few rows, and none where imports found every value: read whole, by the record they are of.
    std::map<std::pair<int32_t, int32_t>, std::vector<StandIn>> standIns;
    {
        odbc::Command& command = *_command;
        odbc::CommandResetting resetting(command);
        odbc::Integer type, record;
        odbc::Char<20> natFile;
        odbc::Char<60> natField;
        odbc::Char<100> written;
        odbc::Char<250> source;
        command.execute(com::String(
            "select [type], [record], [natFile], [natField], [written], [source] from [ImportStandIn] order by "
            "[_identity]"));
        command.bindInteger(1, type);
        command.bindInteger(2, record);
        command.bindChar(3, natFile);
        command.bindChar(4, natField);
        command.bindChar(5, written);
        command.bindChar(6, source);
        while (command.fetch()) {
            if (type.isNull() || record.isNull())
                continue;
            const com::String file = natFile.toString();
            StandIn read{std::string(file.text(), size_t(file.length())), natField.toString(), written.toString(),
                         source.toString()};
            // Each import of a record gives its stand-ins again: one warning a field, from its first.
            std::vector<StandIn>& ofRecord = standIns[{type.value(), record.value()}];
            const bool known = std::any_of(ofRecord.begin(), ofRecord.end(), [&](const StandIn& held) {
                return held.natFile == read.natFile && held.natField.equals(read.natField) &&
                    held.written.equals(read.written);
            });
            if (!known)
                ofRecord.push_back(std::move(read));
        }
    }
    if (standIns.empty())
        return;
    AvetmissLineFormat format;
    format.release = _collection->release;
    format.system = _collection->system;
    auto warnOfKind = [&](auto* kindTag) {
        using Kind = std::remove_pointer_t<decltype(kindTag)>;
        const std::string file = plainFileName(_collection->fileName(Kind::File));
        typename com::Contains<AvetmissCollection, Kind>::Iterate walk(_collection.get());
        while (Kind* record = walk.next()) {
            const Origin origin = originOf(record);
            const auto found = standIns.find({origin.type->identity(), origin.identity});
            if (found == standIns.end())
                continue;
            for (const StandIn& standIn : found->second) {
                if (standIn.natFile != file)
                    continue;
                const std::vector<int> titles = avetmisslayout::titlesNamed(Kind::File, standIn.natField);
                avetmisslayout::KeyTexts texts(titles);
                record->visitFields(format, texts);
                for (size_t at = 0; at < titles.size(); ++at)
                    if (texts.texts[at].equals(standIn.written)) {
                        addWarning(origin.type, origin.identity, AvetmissTarget{Kind::File, titles[at]},
                                   "The %s \"%s\" stands in for what an import could not take (%s): check it "
                                   "before lodging",
                                   standIn.natField.text(), standIn.written.text(), standIn.source.text());
                        break;
                    }
            }
        }
    };
    warnOfKind(static_cast<AvetmissOrganisation*>(nullptr));
    warnOfKind(static_cast<AvetmissLocation*>(nullptr));
    warnOfKind(static_cast<AvetmissCourse*>(nullptr));
    warnOfKind(static_cast<AvetmissModule*>(nullptr));
    warnOfKind(static_cast<AvetmissStudent*>(nullptr));
    warnOfKind(static_cast<AvetmissPostal*>(nullptr));
    warnOfKind(static_cast<AvetmissDisability*>(nullptr));
    warnOfKind(static_cast<AvetmissPriorEducation*>(nullptr));
    warnOfKind(static_cast<AvetmissActivity*>(nullptr));
    warnOfKind(static_cast<AvetmissQualification*>(nullptr));
    warnOfKind(static_cast<AvetmissRAPTStudent*>(nullptr));
    warnOfKind(static_cast<AvetmissRAPTEnrolment*>(nullptr));
}
