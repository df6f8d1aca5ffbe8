src/CMakeFiles/quorvane_core.dir/methods/uniform_tables.cpp.obj: \
 /work/wt/skeleton/src/methods/uniform_tables.cpp \
 /work/wt/skeleton/src/methods/uniform_tables.hpp
