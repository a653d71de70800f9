// libFuzzer target: any bytes as the hosted service's "/api/data-source" reply, which the edit
// data source page reads into a sign-in. The JSON is read or refused; an object is taken as a
// sign-in (a login, every field and each database's code and name) or refused with a failure that
// names the reply and the field. The reply is outside input: an assertion it raises is a fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "formats/Json.h"
#include "shell/EditDataSourcePage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::attempt([&] {
        json::Json* reply = json::Json::parse(com::String(reinterpret_cast<const char*>(data), int(size)));
        json::JsonObject* object = nullptr;
        if (!reply || !reply->isObject(object))
            return std::string("not an object");
        com::Retained<framework::EditDataSourceSignIn> signIn;
        signIn.adopt(new framework::EditDataSourceSignIn());
        if (!signIn->read(object))
            return std::string("no login");
        std::string taken = fuzz::bytes(signIn->_login);
        for (const com::Retained<framework::EditDataSourceDb>& db : signIn->dbs)
            taken += "|" + fuzz::bytes(db->_code) + "=" + fuzz::bytes(db->_name);
        return taken;
    });
    return 0;
}
