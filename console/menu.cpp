/*
 * Prints the menu, then flushes the prompt, which ends without a newline.
 */
#include "console/menu.h"

#include "console/textos.h"

void MostraMenu(std::ostream& saida) {
    for (const char* linha : kLinhasMenu) {
        saida << linha << std::endl;
    }
    saida << std::endl << kPromptMenu << std::flush;
}
