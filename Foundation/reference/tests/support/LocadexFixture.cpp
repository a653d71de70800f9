#include "LocadexFixture.h"

#include "StreamTestSupport.h"
#include "reference/LocadexCompile.h"

namespace locadextest {

const char* const SmallCsv = "0800,DARWIN,NT,,Delivery Area\r\n"
                             "0801,DARWIN,NT,,Post Office Boxes\r\n"
                             "2000,SYDNEY,NSW,,Delivery Area\r\n"
                             "2001,SYDNEY,NSW,,Post Office Boxes\r\n"
                             "2026,BONDI BEACH,NSW,,Delivery Area\r\n"
                             "2540,BALD HILLS,NSW,,Delivery Area\r\n"
                             "2541,BANKSIA,NSW,,Delivery Area\r\n"
                             "2600,BARTON,ACT,,Delivery Area\r\n"
                             "2795,BEACONSFIELD,NSW,,Delivery Area\r\n"
                             "2280,BELMONT,NSW,,Delivery Area\r\n"
                             "2535,BERRY,NSW,,Delivery Area\r\n"
                             "2402,BINGARA,NSW,,Delivery Area\r\n"
                             "2148,BLACKTOWN,NSW,,Delivery Area\r\n"
                             "2799,BLAYNEY,NSW,,Delivery Area\r\n"
                             "2876,BOGAN GATE,NSW,,Delivery Area\r\n"
                             "2632,BOMBALA,NSW,,Delivery Area\r\n"
                             "2586,BOOROWA,NSW,,Delivery Area\r\n"
                             "2576,BOWRAL,NSW,,Delivery Area\r\n"
                             "2622,BRAIDWOOD,NSW,,Delivery Area\r\n"
                             "2516,BULLI,NSW,,LVR\r\n";

std::string csv(const std::string& rows) { return "Pcode,Locality,State,Comment,Category\r\n" + rows; }

locadex::LocadexData* compileText(const std::string& text, const char* fileName)
{
    streamtest::TemporaryFolder folder;
    const file::Path path = folder.file(fileName);
    streamtest::writeFile(path.native(), text);
    return locadex::LocadexCompile::compileFile(path, nullptr);
}

std::string bytesOf(const locadex::LocadexData* data) { return std::string(data->bytes(), size_t(data->size())); }

}  // namespace locadextest
