select * from "qav941.dbf" where not_a_keyword <= -2.5 or (uf = "A""C" and (nome_item <> "SÃO" or cod_item >= 120001)) order by uf asc, cod_item desc, nome_item;
