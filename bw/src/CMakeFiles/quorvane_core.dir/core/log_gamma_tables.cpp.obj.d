src/CMakeFiles/quorvane_core.dir/core/log_gamma_tables.cpp.obj: \
 /work/wt/skeleton/src/core/log_gamma_tables.cpp \
 /work/wt/skeleton/src/core/log_gamma_tables.hpp
