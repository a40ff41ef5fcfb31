#pragma once

#include <ostream>
#include <string>
#include <vector>

// A grid of texts, the header first: the table and the curve of the comparison tool.
using TGrade = std::vector<std::vector<std::string>>;

// In aligned columns two spaces apart, the first to the left and the others, figures, to the right.
void ImprimeAlinhada(std::ostream& saida, const TGrade& grade);

// As comma-separated values, one line a row.
void ImprimeCsv(std::ostream& saida, const TGrade& grade);
