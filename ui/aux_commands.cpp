// Placeholder until the auxiliary commands land.
#include "ui/aux_commands.h"

#include "ui/form_services.h"

namespace mevrano {

void CalculatorCommand(QWidget*, platform::ProcessLauncher&) {}
void HelpContentsCommand(QWidget*, platform::HelpEngine&, const QString&) {}
void AboutCommand(QWidget*, platform::MemoryStatusSource&) {}

FormServices DefaultServices(const QString& helpFile) {
    FormServices services;
    services.helpFile = helpFile;
    return services;
}

}  // namespace mevrano
