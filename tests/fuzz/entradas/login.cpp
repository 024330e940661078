// Fuzz entry point of the LOGIN window's file reader (login.dat).
#include <string>

#include "comun.h"
#include "objetivos.h"
#include "online/red/clavelogin.h"
#include "online/screens/datoslogin.h"

namespace fuzzklb {

void ProbarFicheroLogin(const uint8_t* datos, size_t tamano)
{
    SDatosLogin d{"previo", true, "x"};
    const bool ok = LeerBytesFicheroLogin(datos, tamano, d);
    if (!ok) {
        FUZZ_EXIGIR(d.m_sCuenta.empty() && !d.m_bRecordar && d.m_sClave.empty());
        return;
    }
    FUZZ_EXIGIR(d.m_sCuenta.size() <= kMaxCuentaLogin);
    FUZZ_EXIGIR(d.m_sClave.empty() || EsClaveLogin(d.m_sClave.c_str()));
    FUZZ_EXIGIR(d.m_bRecordar || d.m_sClave.empty());
    // What was read writes back to a file that reads the same.
    const std::vector<uint8_t> otra = BytesFicheroLogin(d, 77);
    SDatosLogin e;
    FUZZ_EXIGIR(LeerBytesFicheroLogin(otra.data(), otra.size(), e));
    FUZZ_EXIGIR(e.m_sCuenta == d.m_sCuenta && e.m_bRecordar == d.m_bRecordar && e.m_sClave == d.m_sClave);
}

void SemillasFicheroLogin(CSemillas& semillas)
{
    semillas.push_back(BytesFicheroLogin({"ana", true, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq"}, 300));
    semillas.push_back(BytesFicheroLogin({"bea", false, ""}, 0));
    semillas.push_back(BytesFicheroLogin({"carla", true, ""}, 5));
}

}  // namespace fuzzklb
