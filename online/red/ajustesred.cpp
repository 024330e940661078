// Reading the online identity settings from manager.ini.
#include "online/red/ajustesred.h"

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "online/canal.h"
#include "platform/win/ficherodatos.h"

SAjustesRed::SAjustesRed() : m_nValorAuth(CVTDAAuth::kValorPorDefecto) {}

bool LeerAjustesRed(SAjustesRed& ajustes, const char* ruta, std::string* error)
{
    const std::string fichero = ruta ? ruta : "manager.ini";
    std::string texto;
    EMotivoIlegible motivo = EMotivoIlegible::kFalta;
    if (error)
        error->clear();
    if (!LeerTextoDatosEn(fichero, texto, &motivo, kMaxBytesAjustesRed)) {
        if (error && motivo != EMotivoIlegible::kFalta)
            *error = fichero + ": " + TextoMotivoIlegible(motivo);
        return false;
    }
    std::istringstream f(texto);
    std::string linea;
    while (std::getline(f, linea)) {
        if (linea.size() > 255)
            linea.resize(255);
        while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' '))
            linea.pop_back();
        const size_t dos = linea.find(':');
        if (dos == std::string::npos)
            continue;
        const std::string nombre = linea.substr(0, dos);
        std::string valor = linea.substr(dos + 1);
        while (!valor.empty() && valor.front() == ' ')
            valor.erase(valor.begin());
        if (nombre == "NETCHECK") {
            if (valor.size() >= 32)
                ajustes.m_sCadenaControl = valor;
        } else if (nombre == "NETAUTH") {
            char* fin = nullptr;
            const unsigned long long v = std::strtoull(valor.c_str(), &fin, 0);
            if (!valor.empty() && *fin == 0 && v <= 0xFFFFFFFFull)
                ajustes.m_nValorAuth = static_cast<uint32_t>(v);
        }
    }
    return true;
}

void AplicarAjustesRed(const SAjustesRed& ajustes)
{
    CVTDAAuth::PonerValorPrograma(ajustes.m_nValorAuth);
}

bool PartirDireccionRed(const std::string& texto, std::string& host, uint32_t& puerto)
{
    const size_t dos = texto.rfind(':');
    if (dos == std::string::npos || dos == 0 || dos > 255)
        return false;
    const std::string numero = texto.substr(dos + 1);
    if (numero.empty() || numero.size() > 5 || numero.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long p = std::strtoul(numero.c_str(), nullptr, 10);
    if (p == 0 || p > 65535)
        return false;
    host = texto.substr(0, dos);
    puerto = static_cast<uint32_t>(p);
    return true;
}
