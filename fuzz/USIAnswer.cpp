// libFuzzer target: any bytes as an answer of the student identifier helper, read as the service
// reads one: the XML document (strict), its "response" body, the error it may carry, and then the
// body through each of the answer readers (login, credentials, verify, create, locate). An answer
// of another shape is refused with the element it lacks; read whole and in pieces, the same bytes
// give the same result or the same failure.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Application/OutsideServices.h"
#include "FuzzSupport.h"
#include "formats/xmlItem.h"

namespace {

std::string texts(const std::vector<USIError>& errors)
{
    std::string all;
    for (const USIError& error : errors)
        all += " [" + fuzz::bytes(error.code) + ": " + fuzz::bytes(error.message) + "]";
    return all;
}

// Each reader's result or failure, one line each.
std::string readAll(const xml::Item* response)
{
    std::string taken;
    auto line = [&](const char* name, auto&& read) {
        taken += std::string(name) + ": " + fuzz::describe(fuzz::attempt(read)) + "\n";
    };
    line("error", [&] {
        xml::Item* error = nullptr;
        if (response->findChild(xml::Element, "error", error))
            usiMessages::raiseError(error);
        return std::string("none");
    });
    line("login", [&] { return std::to_string(usiMessages::readLogin(response)); });
    line("credentials", [&] {
        USICredentials credentials;
        usiMessages::readCredentials(response, credentials);
        std::string read = std::to_string(credentials.loggedIn);
        for (const USICredential& each : credentials.list)
            read += " [" + fuzz::bytes(each.alias) + "|" + fuzz::bytes(each.deviceName) + "|" +
                fuzz::bytes(each.organisationABN) + "|" + fuzz::bytes(each.organisationLegalName) + "|" +
                fuzz::bytes(each.notAfter) + "|" + (each.isValid ? "valid" : "not valid") + "]";
        return read;
    });
    line("verify", [&] {
        USIVerify* verify = USIVerify::create();
        usiMessages::readVerify(response, *verify);
        return std::to_string(verify->status) + " " + std::to_string(verify->surnameMatch) +
            std::to_string(verify->givenNameMatch) + std::to_string(verify->dateOfBirthMatch);
    });
    line("create", [&] {
        USICreate* create = USICreate::create();
        usiMessages::readCreate(response, *create);
        return fuzz::bytes(create->usi) + " " + std::to_string(create->result) + " " +
            std::to_string(create->verified) + texts(create->errors);
    });
    line("locate", [&] {
        USILocate* locate = USILocate::create();
        locate->surname = com::String("Citizen");
        usiMessages::readLocate(response, *locate);
        return fuzz::bytes(locate->usi) + " " + std::to_string(locate->result) + " " + fuzz::bytes(locate->message) +
            "|" + fuzz::bytes(locate->messageLeadIn) + "|" + fuzz::bytes(locate->messageGivenNames) + "|" +
            fuzz::bytes(locate->messageTrailer) + texts(locate->errors);
    });
    return taken;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 65536)
        return 0;
    auto read = [&](fuzz::Cut how) {
        return fuzz::attempt([&] {
            xml::Item* document = xml::Item::readStrict(fuzz::PiecesStream::create(data, size, how), nullptr, nullptr);
            return readAll(document->body("response"));
        });
    };
    const fuzz::Outcome whole = read(fuzz::Cut::Whole);
    fuzz::expectSame(whole, read(fuzz::Cut::Mixed), "the answer read in pieces differs");
    return 0;
}
