// The sample world's call-up dates and the writer of the call-up file.
#include "tools/makeworld/convocatoriasmundo.h"

#include "platform/lienzo/escritorbinario.h"
#include "platform/lienzo/flujo.h"

bool EscribirFechasConvocatoria(CNXOutputStream& f, const std::vector<std::string>& nombres,
                                const std::vector<CConvocatoriaMundo>& fechas, const CNXDate& actual)
{
    // The name count is stored in one byte and the date count in two, so larger lists are refused
    // before anything is written.
    if (nombres.size() > 255 || fechas.size() > 65535)
        return false;
    try {
        f.WriteOrThrow(static_cast<uint8_t>(nombres.size()));
        for (const std::string& n : nombres) {
            // A name or team list that is too long is found only on reaching it, so a false result
            // can leave the earlier data in the stream.
            if (n.size() > 255)
                return false;
            f.WriteOrThrow(static_cast<uint8_t>(n.size()));
            if (!n.empty())
                f.WriteOrThrow(n.data(), static_cast<int>(n.size()));
        }
        f.WriteOrThrow(static_cast<uint16_t>(fechas.size()));
        for (const CConvocatoriaMundo& e : fechas) {
            if (e.selecciones.size() > 255)
                return false;
            e.fecha.Escribir(f);
            f.WriteOrThrow(static_cast<uint8_t>(e.selecciones.size()));
            for (const auto& [pais, nombre] : e.selecciones) {
                // The pair is stored as given: the name index is not checked against the number of
                // names.
                f.WriteOrThrow(pais);
                f.WriteOrThrow(nombre);
            }
        }
        actual.Escribir(f);
    } catch (int) {
        // A failed write arrives as a thrown int and is turned into the false result.
        return false;
    }
    return !f.HasError();
}

bool EscribirFechasConvocatoriaMundo()
{
    // The ten league countries, each calling its own players.
    static const uint8_t kPaises[] = {22, 36, 24, 2, 30, 3, 47, 19, 27, 12};
    // Runs parallel to the country codes: name i belongs to country i, and i is the index stored
    // in the file.
    static const char* const kNombres[] = {"Selección A", "Selección B", "Selección C", "Selección D",
                                           "Selección E", "Selección F", "Selección G", "Selección H",
                                           "Selección I", "Selección J"};
    std::vector<std::string> nombres(std::begin(kNombres), std::end(kNombres));
    // Wednesdays of the international breaks of four seasons.
    static const int kDias[][3] = {
        {6, 9, 2000},  {11, 10, 2000}, {15, 11, 2000}, {28, 3, 2001}, {6, 6, 2001},
        {5, 9, 2001},  {10, 10, 2001}, {14, 11, 2001}, {27, 3, 2002}, {4, 9, 2002},
        {16, 10, 2002}, {20, 11, 2002}, {2, 4, 2003},  {10, 9, 2003}, {15, 10, 2003},
        {19, 11, 2003}, {31, 3, 2004},
    };
    std::vector<CConvocatoriaMundo> fechas;
    int turno = 0;
    for (const auto& d : kDias) {
        CConvocatoriaMundo e;
        e.fecha = CNXDate(d[0], d[1], d[2]);
        // Five national teams each date, in turn.
        for (int k = 0; k < 5; ++k) {
            // The turn moves on by 5 over 10 countries, so the dates alternate between two fixed
            // groups: the first date calls indices 0 to 4, the second 5 to 9, the third 0 to 4
            // again.
            const int i = (turno + k) % 10;
            e.selecciones.emplace_back(kPaises[i], static_cast<uint8_t>(i));
        }
        turno += 5;
        fechas.push_back(e);
    }
    CNXWriteBinaryFile f;
    if (!f.Open("dbdat\\FECHCONV.22"))
        return false;
    // The default date stands for "no entry current".
    const bool ok = EscribirFechasConvocatoria(f, nombres, fechas, CNXDate());
    // Close comes first in the condition so that the file is closed even when the writing failed.
    return f.Close() && ok;
}
